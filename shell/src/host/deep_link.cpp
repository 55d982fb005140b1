/*
 * Picks the deep link out of a start's argument list: it parses the single argument, looks its
 * scheme up in the list, then normalises the text.
 */
#include "host/deep_link.h"

#include <algorithm>

#include "host/url.h"

namespace host {

std::vector<std::string> open_urls_of_start(const std::vector<std::string>& args,
                                            const std::vector<std::string>& schemes) {
  if (args.size() != 2) return {};
  const auto parts = url::split(args[1]);
  // split() gives the scheme in lower case, so the entries in schemes must be in lower case to
  // match.
  if (!parts || std::find(schemes.begin(), schemes.end(), parts->scheme) == schemes.end()) return {};
  auto normalised = url::normalise(args[1]);
  if (!normalised) return {};
  return {std::move(*normalised)};
}

}  // namespace host
