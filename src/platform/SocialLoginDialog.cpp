// The local social network's login dialog.
#include "platform/SocialLoginDialog.h"

#include "engine/GameObject.h"
#include "platform/SocialNetwork.h"

namespace platform {

// Registers itself as the network's login dialog on waking and clears that hook when destroyed,
// because the hook captures this component. Opening stores the answer and shows the panel;
// confirming and cancelling both end in Close, which hides the panel and passes on a name or
// nothing.
void SocialLoginDialog::Awake() {
  SocialNetwork::Get().showLoginDialog = [this](Answer answer) { Open(std::move(answer)); };
}

void SocialLoginDialog::OnDestroy() { SocialNetwork::Get().showLoginDialog = nullptr; }

void SocialLoginDialog::Open(Answer answer) {
  answer_ = std::move(answer);
  if (panel) {
    panel->SetActive(true);
    panel->SetAsLastSibling();
  }
  if (nameField) {
    nameField->SetText("");
    nameField->Focus();
  }
}

void SocialLoginDialog::Confirm() {
  Close(nameField ? std::optional<std::string>(nameField->text()) : std::nullopt);
}

void SocialLoginDialog::Cancel() { Close(std::nullopt); }

void SocialLoginDialog::Close(std::optional<std::string> name) {
  if (panel) panel->SetActive(false);
  // Moved out first: the answer may open the dialog again.
  Answer answer = std::move(answer_);
  // A moved-from function has no guaranteed state, so it is emptied here; a second Close then
  // answers nobody.
  answer_ = nullptr;
  if (answer) answer(std::move(name));
}

}  // namespace platform
