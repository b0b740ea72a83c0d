#include "foundation/utils/load_sprite_from_url.h"

#include "engine/net/http_transport.h"
#include "foundation/streams/single_shot.h"

namespace velmora::foundation {

Observable<std::shared_ptr<Texture>> LoadSpriteFromUrl::LoadAt(const std::string& url) const {
    const auto picture = net::HttpTransport::Send({.url = url}).Select([](const net::HttpResponse& response) {
        if (response.status / 100 != 2) throw Exception(fmt::format("HTTP {}", response.status));
        auto texture = Texture::Decode(response.body);
        if (!texture) throw Exception("the answer is no picture");
        return texture;
    });
    return SelectError(picture,
                       [](const Error& error) { return Exception("Error downloading texture: " + error.Message()); });
}

}  // namespace velmora::foundation
