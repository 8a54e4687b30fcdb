#pragma once
// The application's dialog. For now only the process-wide record of which dialog is
// showing, which keyboard navigation reads to leave foreign dialogs alone.
#include "game/ui/IButtonHandler.h"
#include "runtime/core/Tracked.h"

namespace game {

class GenericDialogController : public IButtonHandler {
public:
    static inline bool isDialogVisible = false;
    // The dialog shown last, or none.
    static inline rt::Ref<GenericDialogController> currentlyVisibleDialog;
};

}  // namespace game
