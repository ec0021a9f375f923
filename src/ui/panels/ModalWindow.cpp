/*
 * Shows one question at a time and runs the callback of the button pressed; OnOpenModal fills the
 * window and stores both callbacks, which the two click handlers pass to Answer.
 */
#include "ui/panels/ModalWindow.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "framework/Messenger.h"

namespace Corvane {

void ModalWindow::OnCreate() {
    constexpr int overAllPanels = 100;
    type = UIPanelType::MODAL_WINDOW;
    CanvasRef().SetSortingOrder(overAllPanels);
    btnOK->onClick.Add(this, [this] { OnClickOK(); });
    btnCancel->onClick.Add(this, [this] { OnClickCancel(); });
    Messenger::AddListener(this, &ModalWindow::OnOpenModal);
}

void ModalWindow::OnOpenModal(const COpenModalWindow& msg) {
    Show();
    message->SetText(msg.message);
    labelBtnOK->SetText(msg.labelOK);
    onOKCallback = msg.OnOK;

    btnCancel->Object().SetActive(msg.showCancel);
    if (msg.showCancel) labelBtnCancel->SetText(msg.labelCancel);
    // Dropped when there is no cancel button, so that OnClickCancel would then only close the
    // window.
    onCancelCallback = msg.showCancel ? msg.OnCancel : nullptr;
    background->SetEnabled(msg.background);
}

void ModalWindow::Answer(COpenModalWindow::OnClick& callback) {
    // Hidden first: if the callback opens the next dialog, hiding afterwards would close that one.
    Hide();
    // Forgotten before it runs, as it may well open the next dialog.
    if (const auto action = std::exchange(callback, nullptr)) action();
}

}  // namespace Corvane
