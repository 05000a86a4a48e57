#pragma once
// The store's page of this app, which the template games' rate buttons open.
#include <string>

namespace games::templates {

// The link form HUB_STORE_LINK (default a details page that takes the identifier at its end; a
// "{id}" inside it is replaced instead) with the app identifier HUB_APP_ID (default
// "com.gamehub.hub"), both read from the app settings at each call.
std::string StorePageLink();

}  // namespace games::templates
