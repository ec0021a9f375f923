/*
 * Gathers lines in one static buffer that WriteFile saves whole; WriteString is separate and
 * writes its contents directly.
 */
#include "framework/diagnostics/FileWriter.h"

#include "engine/platform/Deployment.h"
#include "engine/platform/Files.h"
#include "engine/scene/PerRun.h"

namespace PlexaGames {

using namespace Engine;

namespace {
std::string lines;
const AtRunEnd reset{&FileWriter::ClearLines};
}  // namespace

void FileWriter::ClearLines() {
    lines.clear();
}

void FileWriter::WriteLn(std::string_view line) {
    lines.append(line).push_back('\n');
}

bool FileWriter::WriteFile(const std::string& path) {
    const std::string fileLoc = Deployment::GetString("fileLoc", (Files::DataFolder() / "lines.txt").string());
    // The buffer is not emptied here, so a later call writes the same lines again, along with
    // those added since.
    return Files::Write(path.empty() ? fileLoc : path, lines);
}

bool FileWriter::WriteString(std::string_view contents, const std::string& path) {
    // Joining an absolute path would discard the folder before it, hence relative_path: "/a/b.txt"
    // ends up as "Resources/a/b.txt".
    return Files::Write(Files::DataFolder() / "Resources" / std::filesystem::path(path).relative_path(), contents);
}

}  // namespace PlexaGames
