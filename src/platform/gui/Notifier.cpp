#include "platform/gui/Notifier.h"

// Hands out the one Notifier, created on first use and kept until the program exits.
Notifier& Notifier::instance() {
    static Notifier notifier;
    return notifier;
}
