#pragma once

// Purchase tokens, signatures and login codes never reach the log as they are.

#include <string>
#include <string_view>

namespace services {

/// The JSON text with the values of secret keys, at any depth, replaced by "***". A text that is
/// not JSON gives a note saying so, since it may hold a secret anywhere.
std::string blankSecrets(std::string_view jsonText);
/// The address with the value of the query field `name` replaced by "***".
std::string blankQueryField(std::string url, std::string_view name);

}  // namespace services
