// Console dump of a one-axis penetration, used when tracing physics contacts.
#include "engine/collision/QXPenetration1D.h"

#include <iostream> // Required for: std::cout

void QXPenetration1D::print(const std::string& prefix) const {
    std::cout << prefix << "Penetration 1D: \n"
              << prefix << "\tPenetration Direction: " << direction << "\n"
              << prefix << "\tPenetration Depth: " << depth << "\n";
}
