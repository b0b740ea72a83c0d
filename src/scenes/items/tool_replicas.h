#pragma once

// What the other players of a match see of a booth's tools: networked copies that follow the real ones.
namespace velmora::scenes {

/// Every tool's copy, under "replicas/tools/".
void RegisterToolReplicas();

}  // namespace velmora::scenes
