#pragma once

// The toolkit's policy page, opened in the device's browser.
class PolicyPage {
public:
    // An empty or non-web address is refused by the browser opener with a warning.
    static void Open();
};
