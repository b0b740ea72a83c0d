#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace velmora {

/// A shared handle to something that can be ended once: a subscription, a task, a held asset. Dropping the handle
/// ends nothing; an Owner does that.
class Disposable {
public:
    class State {
    public:
        virtual ~State() = default;
        void Dispose();
        bool IsDisposed() const { return disposed_; }

    private:
        virtual void OnDisposed() = 0;
        bool disposed_ = false;
    };

    Disposable() = default;
    explicit Disposable(std::function<void()> onDisposed);
    explicit Disposable(std::shared_ptr<State> state) : state_(std::move(state)) {}

    void Dispose() const;
    /// An empty handle counts as disposed, and so does a subscription that has finished.
    bool IsDisposed() const { return !state_ || state_->IsDisposed(); }

private:
    std::shared_ptr<State> state_;
};

/// Ends everything it owns when it ends itself. Every subscription and every task has one.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    ~Owner() { EndOwned(); }

    /// An owner that has ended disposes the newcomer at once.
    void Own(Disposable disposable);
    void OnEnded(std::function<void()> action) { Own(Disposable(std::move(action))); }
    bool HasEnded() const { return ended_; }

protected:
    void ClearOwned();
    void EndOwned();

private:
    std::vector<Disposable> owned_;
    bool ended_ = false;
};

/// An owner to keep as a member: for a presenter, a state's visit, or "the one tween now running".
class CompositeDisposable final : public Owner {
public:
    /// Disposes what it holds and stays in use.
    void Clear() { ClearOwned(); }
    /// Disposes what it holds and whatever it is given later.
    void Dispose() { EndOwned(); }
};

}  // namespace velmora
