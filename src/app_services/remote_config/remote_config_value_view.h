#pragma once

#include "app_services/api/remote_config.h"
#include "engine/ui/text.h"

namespace velmora::app_services {

/// Shows a remote value as it is when the component starts.
class RemoteConfigValueView final : public Component {
public:
    std::string prefix;
    std::string suffix;
    Ref<ui::Text> configText;
    std::string remoteConfigId;

private:
    void Start() override {
        configText->SetText(prefix + RemoteConfigProvider::GetRemoteConfigService()->GetConfig(remoteConfigId) +
                            suffix);
    }
};

}  // namespace velmora::app_services
