/*
 * Derives the OS flag set from a major and minor version, gives Linux a fixed profile, and holds
 * the process-wide flags that start-up fills in.
 */
#include "platform/OsVersion.h"

QString osVersionText(int major, int minor) { return QStringLiteral("%1.%2").arg(major).arg(minor); }

OsVersionFlags osVersionFlagsFor(int major, int minor) {
    OsVersionFlags flags;
    // A major of 11 or more ignores the minor: (12, 4) sets only isOS11OrLater, and (13, 0) also
    // sets isOS13.
    if (major >= 11) {
        flags.isOS11OrLater = true;
        flags.isOS13 = major == 13;
        return flags;
    }
    // Older versions are matched as text, so (10, 7) becomes "10.7"; any unlisted pair, (0, 0)
    // included, sets isOS10_11To10_15.
    const QString text = osVersionText(major, minor);
    if (text == "10.7")
        flags.isOS10_7 = true;
    else if (text == "10.8")
        flags.isOS10_8 = true;
    else if (text == "10.9")
        flags.isOS10_9 = true;
    else if (text == "10.10")
        flags.isOS10_10 = true;
    else if (text == "10.15")
        flags.isOS10_15 = flags.isOS10_11To10_15 = true;
    else if (text == "10.16")
        flags.isOS11OrLater = true;
    else
        flags.isOS10_11To10_15 = true;
    return flags;
}

OsVersionFlags linuxOsProfile() {
    OsVersionFlags flags;
    flags.isOS11OrLater = true;
    return flags;
}

OsVersionFlags& osFlags() {
    static OsVersionFlags flags;
    return flags;
}
