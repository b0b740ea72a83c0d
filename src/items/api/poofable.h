#pragma once

#include "engine/scene/component.h"

namespace velmora::items {

/// Makes its object appear and disappear with an effect. Each stream completes when the effect is over.
class BasePoofable : public Component {
public:
    virtual Observable<Unit> PoofIn() = 0;
    virtual Observable<Unit> PoofOut() = 0;
    /// For whoever cuts an effect short: leaves the object as a finished PoofIn would.
    virtual void Restore() { GetObject().SetActive(true); }

    bool IsParticleVisible() const { return isParticleVisible_; }
    void SetParticleVisibleAs(bool visible) { isParticleVisible_ = visible; }

private:
    bool isParticleVisible_ = true;
};

}  // namespace velmora::items
