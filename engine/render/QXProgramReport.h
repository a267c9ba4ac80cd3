// Pieces of the console reports of shaders and programs: a rule line is 100
// "-", a marker line 100 "0", a frame is rule, marker, rule. Each piece ends
// its own lines; the caller flushes at the end of a report.
#pragma once

#include <GL/glew.h>
#include <string>

void printRuleLine();
void printFrame();
// The framed info-log report shared by shaders and programs.
void printFramedInfoLog(const std::string& title, int length, const std::string& log);
// "GL FLOAT", "GL FLOAT VEC 2" ... "GL MAT 4"; every other type "UNRECOGNIZED TYPE".
const char* glTypeName(GLenum type);
