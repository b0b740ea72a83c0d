#pragma once

#include "drive/driver.h"
#include "waves/api/passenger_data.h"

namespace velmora::drive {

/// Works the booth with a finger. It peeks at who is guilty, but finds things the way a player does. Make one once
/// the lobby is reached and before the play scene loads, so that it hears of every passenger.
class Officer {
public:
    enum class Care { Quick, Thorough };

    explicit Officer(Driver& driver);

    /// Saves a shot at each step, under this name, until it is emptied.
    std::string shotName;

    /// The one who stands at the desk and has no verdict yet, if any.
    const waves::PassengerPtr& AtDesk() const { return atDesk_; }
    int WavesFinished() const { return wavesFinished_; }
    /// Null when a wave ends first.
    waves::PassengerPtr AwaitPassenger(Seconds limit = 120s);

    /// Presses the camera button of one of mobile::CameraNodes, and waits for the camera.
    void LookAt(int node);
    /// Passes the wand over every pocket and takes out what it finds. Returns how many things that was.
    int SweepPockets();
    /// Opens the suitcase and picks up a forbidden item, if one lies there. Returns whether one did.
    bool SearchLuggage();
    void CompareFace();
    /// Lets go of what the hand holds.
    void PutDown();

    /// Drags a stamp onto the passport.
    void Stamp(bool approve);
    /// With the button on the screen.
    void PressVerdict(bool approve);
    /// Swings the wand across the passenger.
    void Strike();
    /// Whether the one at the desk has done greeting and waits for his verdict.
    bool IsAtEase() const;
    /// Until the judged passenger has gone, striking him if he will not.
    void SeeOff();

    /// Gives the one at the desk the right verdict and sees him off. A thorough officer searches first and stamps.
    void Judge(Care care);
    /// Judges every passenger until the wave ends.
    void PlayWave(Care care = Care::Quick);

private:
    void Shot(std::string_view step);
    Vec2 Reach(std::string_view what, const std::function<bool(Object&)>& matches);
    void TakeWand();
    bool IsRefusingToLeave() const;

    Driver& driver_;
    waves::PassengerPtr atDesk_;
    bool isLeaving_ = false;
    int wavesFinished_ = 0;
    CompositeDisposable subscriptions_;
};

/// From the lobby into the classic game, past the tutorial if that is still to be done.
void StartClassicGame(Driver& driver);

}  // namespace velmora::drive
