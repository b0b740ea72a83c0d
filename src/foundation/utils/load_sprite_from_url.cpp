#include "foundation/utils/load_sprite_from_url.h"

#include "engine/net/http_transport.h"
#include "foundation/streams/single_shot.h"

namespace velmora::foundation {

Observable<std::shared_ptr<Texture>> LoadSpriteFromUrl::LoadAt(const std::string& url) const {
    const auto answer = net::HttpTransport::Send({.url = url}).Select([](net::HttpResponse response) {
        if (response.status / 100 != 2) throw Exception(fmt::format("HTTP {}", response.status));
        return response;
    });
    // Only a failed request is a failed download; a picture that cannot be made says so itself.
    return SelectError(answer,
                       [](const Error& error) { return Exception("Error downloading texture: " + error.Message()); })
        .Select([](const net::HttpResponse& response) {
            auto texture = Texture::Decode(response.body);
            if (!texture) throw Exception("The answer is no picture");
            return texture;
        });
}

}  // namespace velmora::foundation
