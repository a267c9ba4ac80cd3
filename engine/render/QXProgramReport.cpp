// Report pieces; see QXProgramReport.h.
#include "engine/render/QXProgramReport.h"

#include <iostream>

void printRuleLine() {
    std::cout << std::string(100, '-') << "\n";
}

void printFrame() {
    printRuleLine();
    std::cout << std::string(100, '0') << "\n";
    printRuleLine();
}

// length is printed as given, not measured from log. printInfoLog passes GL's count, which
// includes the terminating null, so a log of 10 characters shows LENGTH : 11. An empty log still
// gets the full frame.
void printFramedInfoLog(const std::string& title, int length, const std::string& log) {
    std::cout << "\n";
    printFrame();
    std::cout << title << "\n\n";
    std::cout << "LENGTH : " << length << "\n\n";
    printRuleLine();
    std::cout << log << "\n";
    printRuleLine();
    std::cout << "\n";
    printFrame();
    // The one flush of the report; the pieces above end their lines without flushing.
    std::cout << std::endl;
}

const char* glTypeName(GLenum type) {
    switch (type) {
    case GL_FLOAT:
        return "GL FLOAT";
    case GL_FLOAT_VEC2:
        return "GL FLOAT VEC 2";
    case GL_FLOAT_VEC3:
        return "GL FLOAT VEC 3";
    case GL_FLOAT_VEC4:
        return "GL FLOAT VEC 4";
    case GL_FLOAT_MAT2:
        return "GL MAT 2";
    case GL_FLOAT_MAT3:
        return "GL MAT 3";
    case GL_FLOAT_MAT4:
        return "GL MAT 4";
    // Samplers and integer types land here too, GL_SAMPLER_2D for example.
    default:
        return "UNRECOGNIZED TYPE";
    }
}
