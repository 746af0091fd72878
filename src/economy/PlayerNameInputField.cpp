/*
 * Moves the player's name between the text field and the preference store. Enabling the object
 * fills the field from the store; confirming sends the text through SetPlayerName and then calls
 * onNamed.
 */
#include "economy/PlayerNameInputField.h"

#include <spdlog/spdlog.h>

#include "effects/DeviceVibration.h"
#include "engine/Engine.h"
#include "platform/Toast.h"
#include "record/PrefKeys.h"

void PlayerNameInputField::OnEnable() {
  // With no stored name the field keeps whatever text it has.
  if (_inputField && record::Has(engine::Prefs(), record::kPlayerName))
    _inputField->SetText(record::Get(engine::Prefs(), record::kPlayerName));
}

void PlayerNameInputField::setname() {
  const std::string name = _inputField ? _inputField->text() : "";
  // Returning here also skips onNamed, so nothing that follows a stored name runs.
  if (name.empty()) {
    effects::RefusalVibration();
    platform::Toast::ShowNative("Please Write Your Name");
    return;
  }
  SetPlayerName(name);
  if (onNamed) onNamed();
}

void PlayerNameInputField::SetPlayerName(const std::string& value) {
  if (value.empty()) {
    spdlog::info("Player Name is null or empty");
    return;
  }
  record::Set(engine::Prefs(), record::kPlayerName, value);
}
