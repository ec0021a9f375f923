#include "engine/host/desktop/WindowFit.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

TEST(WindowFitTest, AWindowFitsItsDisplayInTheShapeItWasAskedFor) {
    const struct {
        glm::ivec2 wanted, room, fitted;
    } cases[] = {
        {{1280, 720}, {1024, 768}, {1024, 576}},  // too wide
        {{1280, 720}, {1920, 1050}, {1280, 720}}, {{1280, 720}, {1280, 720}, {1280, 720}},
        {{1024, 768}, {1366, 728}, {970, 728}},  // too high, under a panel
        {{2000, 2000}, {800, 600}, {600, 600}},  // too large both ways
        {{1280, 720}, {300, 200}, {320, 200}},   // never below what the interface needs
        {{1280, 720}, {0, 0}, {1280, 720}},      // a display that gives no room
    };
    for (const auto& [wanted, room, fitted] : cases) {
        EXPECT_EQ(FitWindow(wanted, room), fitted) << wanted.x << "x" << wanted.y << " in " << room.x << "x" << room.y;
    }
}

}  // namespace
}  // namespace Engine
