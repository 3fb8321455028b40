/*
 * Keeps the installed answer in one constant-initialized object, so both functions can be called
 * even while other statics are being initialized.
 */
#include "ui/kit/widgets/panels/effectpanelactions.h"

#include "base/common/installedanswer.h"

namespace {

constinit InstalledAnswer<EffectPanelActions> effectPanelActionsAnswer;

} // namespace

EffectPanelActions& effectPanelActions() { return effectPanelActionsAnswer.get(); }

EffectPanelActions* setEffectPanelActions(EffectPanelActions* actions) { return effectPanelActionsAnswer.set(actions); }
