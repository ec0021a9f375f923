/*
 * Finds the folder of built-in content and reads texts from it, and keeps a table of builders that
 * make other content on demand. The text loaders put the requested path through StaysInside before
 * joining it to Root(), which searches the disk at its first use and keeps the answer. The builder
 * functions never touch the disk themselves: they look up a builder by type and path together, and
 * the header's templates cast its result back to that type.
 */
#include "engine/platform/Resources.h"

#include <algorithm>
#include <map>
#include <typeindex>

#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/platform/System.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view textExtensions[] = {".json", ".txt", ".svg", ".glsl", ""};

// Tells our assets from any other folder of that name on the way up.
constexpr std::string_view landmark = "Localization/manifest.json";

// Builders are program text rather than state, so they stay registered from one run to the next.
auto& Builders() {
    // One path may have a builder for each of several types. The map is ordered, so Names gives
    // its results sorted.
    static std::map<std::pair<std::type_index, std::string>, std::function<std::shared_ptr<void>()>> builders;
    return builders;
}

fs::path FindRoot() {
    const fs::path programFolder = System::ExecutableFolder();
    const fs::path installed = programFolder.parent_path() / "share" / "tovara";
    std::vector<fs::path> candidates = {programFolder / "assets", installed / "assets", installed};
    // From /home/a/bin this adds /home/a/assets, /home/assets and /assets; the root has no
    // relative path, which ends the loop.
    for (fs::path folder = programFolder; folder.has_relative_path();) {
        folder = folder.parent_path();
        candidates.push_back(folder / "assets");
    }
    for (const fs::path& candidate : candidates) {
        std::error_code error;
        if (fs::exists(candidate / landmark, error)) return candidate;
    }
    Log::Error("The game's assets were not found near " + programFolder.string());
    return candidates.front();
}

// Compares whole parts of the path, so "a..b" passes while "Levels/../../x" is refused.
bool StaysInside(std::string_view path) {
    const fs::path parts(path);
    return parts.is_relative() && path.find('\0') == std::string_view::npos &&
           path.find("//") == std::string_view::npos && std::find(parts.begin(), parts.end(), "..") == parts.end();
}

}  // namespace

const fs::path& Resources::Root() {
    static const fs::path root = FindRoot();
    return root;
}

std::optional<TextAsset> Resources::LoadText(std::string_view path) {
    if (!StaysInside(path)) return std::nullopt;
    for (const std::string_view extension : textExtensions) {
        // The extension is appended, not replaced, so a name with a dot in it stays whole: "a.b"
        // is tried as "a.b.json".
        const fs::path file = Root() / std::string(path).append(extension);
        if (auto text = Files::Read(file)) return TextAsset{file.stem().string(), std::move(*text)};
    }
    return std::nullopt;
}

std::vector<TextAsset> Resources::LoadAllTexts(std::string_view folder) {
    std::vector<TextAsset> texts;
    if (!StaysInside(folder)) return texts;
    std::error_code error;
    // Given an error code, a missing folder yields an empty list instead of an exception.
    for (const fs::directory_entry& entry : fs::directory_iterator(Root() / folder, error)) {
        const fs::path& file = entry.path();
        if (std::ranges::count(textExtensions, file.extension().string()) == 0 || !file.has_extension()) continue;
        if (auto text = Files::Read(file)) texts.push_back({file.stem().string(), std::move(*text)});
    }
    // The order in which a directory is listed is unspecified.
    std::ranges::sort(texts, {}, &TextAsset::name);
    return texts;
}

void Resources::Add(const std::type_info& kind, std::string_view path, AnyBuilder build) {
    Builders().insert_or_assign({kind, std::string(path)}, std::move(build));
}

std::shared_ptr<void> Resources::Build(const std::type_info& kind, std::string_view path) {
    const auto found = Builders().find({kind, std::string(path)});
    return found == Builders().end() ? nullptr : found->second();
}

// The folder is compared as plain text and needs its final slash: "Sprites/" turns "Sprites/coin"
// into "coin".
std::vector<std::string> Resources::Names(const std::type_info& kind, std::string_view folder) {
    std::vector<std::string> names;
    for (const auto& [key, builder] : Builders())
        if (key.first == kind && key.second.starts_with(folder)) names.push_back(key.second.substr(folder.size()));
    return names;
}

bool Resources::Has(const std::type_info& kind, std::string_view path) {
    return Builders().contains({kind, std::string(path)});
}

}  // namespace Engine
