// Results of the phone's OAID helper request.
#pragma once

namespace game {

enum class OAIDSdkErrorCode {
    INIT_ERROR_BEGIN = 1008610,
    INIT_ERROR_MANUFACTURER_NOSUPPORT = 1008611,
    INIT_ERROR_DEVICE_NOSUPPORT = 1008612,
    INIT_ERROR_LOAD_CONFIGFILE = 1008613,
    INIT_ERROR_RESULT_DELAY = 1008614,
    INIT_HELPER_CALL_ERROR = 1008615,
};

}  // namespace game
