#pragma once
#include <string>

// How the promotion, rating and link buttons open their addresses: only a well-formed http
// or https link is handed to the host's browser or store (which records it); anything else,
// an empty address among them, is refused with a log line naming the button.
class StoreLinks {
public:
    StoreLinks() = delete;

    static bool isWebLink(const std::string& link);
    // Opens the link through the host; false (with a log line) when it is not a web link.
    static bool open(const std::string& link, const std::string& what);
    // The store's details page for a package id ("storeDetailsPage" + id); an empty id is
    // refused (it would open an empty page).
    static bool openStorePage(const std::string& packageId, const std::string& what);
};
