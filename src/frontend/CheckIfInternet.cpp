/*
 * Tests reachability only in OnEnable, so a connection lost later hides nothing.
 */
#include "frontend/CheckIfInternet.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/services/Host.hpp"

void CheckIfInternet::OnEnable() {
    if (!platform::Host::isReachable()) gameObject()->setActive(false);
}
