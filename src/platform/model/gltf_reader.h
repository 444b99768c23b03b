#pragma once

#include <string_view>

namespace brinko {

class Model;

/// Fills a model that has only its name. Throws when the file is damaged.
void ReadGltf(std::string_view bytes, Model& model);

}  // namespace brinko
