#pragma once
#include <string>
#include <vector>

namespace platform {

// The image name (executable file name, no folder) of every process running now.
std::vector<std::string> running_image_names();

}  // namespace platform
