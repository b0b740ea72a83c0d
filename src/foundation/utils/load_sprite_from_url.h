#pragma once

#include <memory>
#include <string>

#include "engine/reactive/observable.h"
#include "engine/render/texture.h"

namespace velmora::foundation {

class ILoadSpriteFromUrl {
public:
    virtual ~ILoadSpriteFromUrl() = default;

    /// Downloads a PNG or JPEG over http or https. Ending the subscription abandons the download.
    virtual Observable<std::shared_ptr<Texture>> LoadAt(const std::string& url) const = 0;
};

class LoadSpriteFromUrl final : public ILoadSpriteFromUrl {
public:
    Observable<std::shared_ptr<Texture>> LoadAt(const std::string& url) const override;
};

}  // namespace velmora::foundation
