/*
 * Waits for the runtime, then for the player's credential, then downloads the picture and sets it
 * on the image. A player without a picture address ends the chain before the download, and the
 * empty error handler swallows failures, so in both cases the image keeps its texture.
 */
#include "commerce/leaderboards/display_own_picture.h"

#include "backend/api/user_login.h"
#include "engine/ui/image.h"
#include "foundation/runtime/runtime.h"
#include "foundation/utils/load_sprite_from_url.h"

namespace velmora::commerce {

void DisplayOwnPicture::Start() {
    foundation::VRRuntimeProvider::WhenReady()
        .SelectMany([] { return backend::UserLoginProvider::LoggedInUserService()->GetUserCredential(); })
        .Where([](const backend::UserCredential& player) { return !player.imageUrl.empty(); })
        .SelectMany([](const backend::UserCredential& player) {
            return foundation::LoadSpriteFromUrl().LoadAt(player.imageUrl);
        })
        .Subscribe(
            *this, [this](const std::shared_ptr<Texture>& picture) { image->texture = picture; }, [](const Error&) {});
}

}  // namespace velmora::commerce
