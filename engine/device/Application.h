#pragma once

#include <string>

namespace engine {

// What the platform tells about the running application.
class Application {
public:
    static constexpr const char* kDefaultIdentifier = "com.vestique.game";
    static constexpr const char* kDefaultVersion = "0.1.0";

    static const std::string& Identifier();
    static void SetIdentifier(std::string identifier);
    static const std::string& Version();
    static void SetVersion(std::string version);
    static std::string Platform() { return "Linux"; }
    // Opens a web address in the browser (see UrlOpener); false when it was refused.
    static bool OpenURL(const std::string& url);
    static void Reset();

private:
    struct State {
        std::string identifier = kDefaultIdentifier;
        std::string version = kDefaultVersion;
    };
    static State& Self();
};

}  // namespace engine
