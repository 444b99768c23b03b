#pragma once

namespace brinko {

class Object;

/// Who is signed in: the name and address and, for a school, the person, their role and the logo.
void AddAccountHeader(Object& list);

}  // namespace brinko
