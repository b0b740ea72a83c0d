#pragma once

#include "multiplayer/lobby/lobby_buttons.h"
#include "scenes/kit/kit.h"
#include "scenes/places/lounge.h"

namespace velmora::scenes {

/// A view of the lobby: the spot where the camera rig stands, and the screen shown there.
struct LobbyStop {
    ui::Canvas& screen;
    Object& spot;
};

/// Carries the lobby camera from view to view. Each view has its own screen, shown while the camera is there.
struct LobbyTour {
    Object& scene;
    /// Moved from view to view; the camera sways inside it.
    Object& rig;
    LobbyStop menu;
};

/// A view with a way back to the menu. `local` is in the space of `parent`.
LobbyStop AddStop(const LobbyTour& tour, std::string name, Object& parent, const Pose& local);
/// Goes from one view to another when the button, which is on the first view's screen, is pressed.
void AddPassage(const LobbyTour& tour, const LobbyStop& from, const LobbyStop& to, ui::Button& opener);

/// The month's best on the ranking wall.
void AddRankingBoard(Object& room);
/// The sign on the front of the reception, with the player's name.
void AddWelcome(Object& room);
/// The wardrobe's shelves, the avatar before the mirror, and the avatar shop.
void AddWardrobe(const LobbyTour& tour, const WardrobeCorner& corner, ui::Button& opener);
/// What the wardrobe holds wherever it stands: the shelves, the avatar before the mirror and the portraits on the
/// glass.
void AddWardrobeFittings(const WardrobeCorner& corner);
/// The list of avatars to look at, buy and wear, on the left of a screen.
ui::Layout& AddAvatarChoice(kit::Parent parent);

/// A button that starts a match, and what it starts.
struct MatchStart {
    ui::Button& button;
    multiplayer::PlaySkinnedButton& play;
};

/// Closes the match buttons while matches are switched off, with the notice that says so.
void AddMatchClosedNotice(Object& scene, std::initializer_list<MatchStart> matches);

/// The button to the panel of game modes, at the end of the row, and the panel.
void AddGameModes(Object& scene, ui::Layout& row);
/// Over the play button: a greeting for whoever comes, or a word of comfort after a lost game.
void AddGreetings(ui::Canvas& menu);

/// The four stands, each with an expansion for sale or to be played.
void AddStands(const LobbyTour& tour, ui::Button& opener);
/// The special offers made when the lobby opens.
void AddOffers(Object& scene);
/// The poster that remote configuration names, with its link.
void AddPoster(Object& room);
/// The sign of another game, on the poster wall.
void AddCrossPromotionSign(Object& room);

}  // namespace velmora::scenes
