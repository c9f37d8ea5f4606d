#pragma once

#include <string>

// One failed load as a network reports it.
struct AdLoadFailedData {
    std::string ErrorDomain;
    std::string ErrorCode;
    std::string ErrorMessage;
    std::string ErrorResponse;
    std::string InternetStatus;
};
