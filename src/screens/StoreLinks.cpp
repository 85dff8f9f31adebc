/*
 * Checks an address by its form before handing it to the host; openStorePage builds its address
 * and then takes the same path through open.
 */
#include "screens/StoreLinks.hpp"

#include <cctype>

#include "platform/core/Log.hpp"
#include "platform/services/Config.hpp"
#include "platform/services/Host.hpp"

bool StoreLinks::isWebLink(const std::string& link) {
    const auto startsWith = [&](const char* scheme) { return link.rfind(scheme, 0) == 0; };
    std::size_t host = 0;
    if (startsWith("https://")) {
        host = 8;
    } else if (startsWith("http://")) {
        host = 7;
    } else {
        return false;
    }
    if (link.size() <= host) return false;
    // Read as unsigned char because the cctype functions are undefined for negative values other
    // than EOF.
    for (unsigned char c : link) {
        if (std::isspace(c) || std::iscntrl(c)) return false;
    }
    return link[host] != '/';
}

bool StoreLinks::open(const std::string& link, const std::string& what) {
    if (!isWebLink(link)) {
        platform::Log::warning(what + ": \"" + link + "\" is not a web link: nothing is opened");
        return false;
    }
    platform::Host::openUrl(link);
    return true;
}

bool StoreLinks::openStorePage(const std::string& packageId, const std::string& what) {
    if (packageId.empty()) {
        platform::Log::warning(what + ": no store package is configured: nothing is opened");
        return false;
    }
    return open(platform::Config::getString("storeDetailsPage") + packageId, what);
}
