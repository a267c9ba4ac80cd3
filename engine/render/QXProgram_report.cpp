// The console reports of a program: its link log and the statuses and
// active variables that GL reports for it. See QXProgramReport.h for the
// frame and rule lines.
#include <iostream>
#include <vector>

#include "engine/render/QXProgram.h"
#include "engine/render/QXProgramReport.h"

namespace {

// Prints one "NAME: ..." entry per active attribute or uniform.
template <class GetActive>
void printActive(GLuint program, GLenum countQuery, GLenum maxLengthQuery, const char* label,
                 GetActive getActive) {
    // GL leaves an output untouched when a query fails, so starting from zero makes a failed count
    // print no entries.
    GLint count = 0;
    GLint maxLength = 0;
    glGetProgramiv(program, countQuery, &count);
    glGetProgramiv(program, maxLengthQuery, &maxLength);
    // GL's maximum includes the terminating null and is 0 when nothing is active. The buffer is
    // one longer than needed and never empty: 16 gives 17 characters, 0 gives 2, so name[0]
    // exists.
    std::vector<GLchar> name(static_cast<size_t>(maxLength > 0 ? maxLength : 1) + 1, '\0');
    for (GLint i = 0; i < count; ++i) {
        GLint size = 0;
        GLenum type = 0;
        GLsizei length = 0;
        // Emptied each round, so a failed query prints a blank name instead of the previous
        // variable's.
        name[0] = '\0';
        // glGetActiveAttrib and glGetActiveUniform take the same parameters, so one loop serves
        // both. The size returned counts array elements, not bytes: a single vec4 reports 1.
        getActive(program, static_cast<GLuint>(i), static_cast<GLsizei>(name.size()), &length,
                  &size, &type, name.data());
        std::cout << label << name.data() << "\n\tSIZE: " << size
                  << "\n\tGL TYPE: " << glTypeName(type) << "\n";
    }
}

} // namespace

void QXProgram::printInfoLog() const {
    GLint length = 0;
    glGetProgramiv(id, GL_INFO_LOG_LENGTH, &length);
    std::string log;
    // A length of 0 means GL holds no log; the fetch is skipped and an empty log is framed.
    if (length > 0) {
        std::vector<GLchar> buffer(static_cast<size_t>(length) + 1, '\0');
        glGetProgramInfoLog(id, length, nullptr, buffer.data());
        // The assignment stops at the first null, so the padding of the buffer does not reach the
        // report.
        log = buffer.data();
    }
    printFramedInfoLog("PROGRAM INFO LOG FOR PROGRAM : " + std::to_string(id), length, log);
}

void QXProgram::printInfo() const {
    GLint deleted = 0;
    GLint linked = 0;
    GLint validated = 0;
    glGetProgramiv(id, GL_DELETE_STATUS, &deleted);
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    // This reads the result of the last glValidateProgram call. None is made here, so a program
    // that was not validated before shows as not validated.
    glGetProgramiv(id, GL_VALIDATE_STATUS, &validated);
    std::cout << "\n";
    printFrame();
    std::cout << "PRINTING PROGRAM INFO FOR " << id << "\n\n";
    std::cout << "DELETE STATUS: " << (deleted == 1 ? "DELETED" : "NOT DELETED") << "\n";
    std::cout << "LINK STATUS: "
              << (linked == 1 ? "SUCCESSFULLY LINKED" : "NOT SUCCESSFULLY LINKED") << "\n";
    std::cout << "VALIDATE STATUS: "
              << (validated == 1 ? "SUCCESSFULLY VALIDATED" : "NOT SUCCESSFULLY VALIDATED") << "\n";
    std::cout << "\nATTRIBUTE INFORMATION : \n\n";
    // Only active variables are listed: an input the linker removed as unused is missing here,
    // just as bindNames gets -1 for it.
    printActive(id, GL_ACTIVE_ATTRIBUTES, GL_ACTIVE_ATTRIBUTE_MAX_LENGTH,
                "ATTRIBUTE NAME: ", glGetActiveAttrib);
    std::cout << "\nUNIFORM INFORMATION: \n\n";
    printActive(id, GL_ACTIVE_UNIFORMS, GL_ACTIVE_UNIFORM_MAX_LENGTH,
                "UNIFORM NAME: ", glGetActiveUniform);
    std::cout << "\n";
    printFrame();
    std::cout << std::endl;
}
