#pragma once

#include "app_services/toasts/toast_message.h"

// What the game may have to tell the player over any scene.
namespace velmora::scenes {

/// The error popup and the no-internet popup, hidden until they are needed.
void AddFailurePopups(Object& parent);
/// The toast, with the step of the start-up that offers it to the game.
app_services::ToastMessageRuntime& AddToast(Object& parent);

/// The template that the imitation of a platform with a consent prompt shows.
void RegisterConsentPrompt();

}  // namespace velmora::scenes
