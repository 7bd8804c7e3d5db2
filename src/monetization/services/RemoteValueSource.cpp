/*
 * Gives each source a lower-case word for display.
 */
#include "monetization/services/RemoteValueSource.h"

const char* NameOf(RemoteValueSource source) {
    switch (source) {
        case RemoteValueSource::Fetched: return "fetched";
        case RemoteValueSource::Stored: return "stored";
        case RemoteValueSource::Default: return "default";
    }
    // Reached only by a value outside the enumerators.
    return "";
}
