/*
 * Puts two questions to the modal window, and checks that an answer runs just its own callback and
 * that this callback may itself open the next question.
 */
#include "support/HudTest.h"

namespace Corvane::Testing {
namespace {

using Modal = HudTest;

TEST_F(Modal, RunsOneAnswerWhichMayAskTheNextQuestion) {
    std::string answers;
    const COpenModalWindow second{.message = "Sure?", .labelOK = "Yes", .OnOK = [&] { answers += "sure"; }};
    const auto askAgain = [&] {
        answers += "ok ";
        Messenger::Dispatch(second);
    };
    const COpenModalWindow first{"Clear?", "Yes", "No", true, askAgain, [&] { answers += "cancel "; }};

    Messenger::Dispatch(first);
    Do("wait 0.4\n tap-ui ModalWindow/Card/Buttons/Cancel\n expect-no-ui ModalWindow/Card");
    Messenger::Dispatch(first);
    Do("wait 0.4\n tap-ui ModalWindow/Card/Buttons/OK");
    // The second question gives no cancel label, so its text and one button are all that is read.
    EXPECT_EQ(Reading("ModalWindow"), "Sure?Yes");
    Do("tap-ui ModalWindow/Card/Buttons/OK");
    EXPECT_EQ(answers, "cancel ok sure");
}

}  // namespace
}  // namespace Corvane::Testing
