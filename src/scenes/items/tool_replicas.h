#pragma once

// What the other players of a match see of a booth's tools: networked copies that follow the real ones.
namespace velmora::scenes {

struct ToolReplicas {
    static constexpr auto Wand = "replicas/tools/wand";
    static constexpr auto Taser = "replicas/tools/taser";
    static constexpr auto Stamp = "replicas/tools/stamp";
};

/// Every tool's copy, under "replicas/tools/".
void RegisterToolReplicas();

}  // namespace velmora::scenes
