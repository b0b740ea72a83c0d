/*
 * Watches a control's value cross the press point; skipping the state found on subscribing leaves
 * only real changes.
 */
#include "engine/input/input_action.h"

namespace velmora {

Observable<Unit> InputAction::Presses(bool pressed) const {
    return control_.Select([pressPoint = pressPoint_](float value) { return value >= pressPoint; })
        .DistinctUntilChanged()
        .Skip(1)
        .Where([pressed](bool now) { return now == pressed; })
        .AsUnit();
}

}  // namespace velmora
