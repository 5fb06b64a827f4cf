// Number boxes that take decimal digits only.
#pragma once

class QLineEdit;

namespace rolvane {

// The box takes decimal digits only, at most mostDigits of them (below 0:
// as many as are typed).
void AcceptDigitsOnly(QLineEdit* box, int mostDigits = -1);

}  // namespace rolvane
