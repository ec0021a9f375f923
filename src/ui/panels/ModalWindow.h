#pragma once

#include "messages/UIMessages.h"
#include "ui/UIPanel.h"

namespace Corvane {

// The game's one OK/cancel dialog. It opens over whatever is shown, and a second request replaces the first.
class ModalWindow : public UIPanel {
public:
    void OnOpenModal(const COpenModalWindow& msg);
    void OnClickOK() { Answer(onOKCallback); }
    void OnClickCancel() { Answer(onCancelCallback); }

    Ref<Text> message;
    Ref<Button> btnOK;
    Ref<Text> labelBtnOK;
    Ref<Button> btnCancel;
    Ref<Text> labelBtnCancel;
    Ref<Image> background;

private:
    void OnCreate() override;
    void Answer(COpenModalWindow::OnClick& callback);

    COpenModalWindow::OnClick onOKCallback;
    COpenModalWindow::OnClick onCancelCallback;
};

}  // namespace Corvane
