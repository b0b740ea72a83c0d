/*
 * Appends each call to the data directory's file as one line, moving a full file aside first.
 */
#include "app_services/analytics/analytics_client.h"

#include <fstream>

#include "engine/core/files.h"

namespace velmora::app_services {

void AnalyticsClient::Send(std::string_view name, const Properties& properties) const noexcept {
    const std::filesystem::path file = DataDirectory::Path(FileName);
    std::error_code failure;
    // A missing file only skips this step. The limit is 2,097,152 bytes.
    if (const auto size = std::filesystem::file_size(file, failure); !failure && size >= MaxFileBytes) {
        std::filesystem::rename(file, file.string() + ".1", failure);
        // Dropping the event keeps an unmovable file from growing.
        if (failure) return;
    }
    const Json line = Json::Object{
        {"service", service}, {"name", name}, {"properties", Json::Object(properties.begin(), properties.end())}};
    std::ofstream(file, std::ios::app) << line.Dump() << '\n';
}

}  // namespace velmora::app_services
