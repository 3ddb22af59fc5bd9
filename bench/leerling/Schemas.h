#pragma once
// The schedules the simulated pupil is taught by. Each runs one session: it puts sets on screen
// until the session's time is up, through the core's real generator, checking and record.

#include "Leerling.h"

#include <string>
#include <vector>

namespace leerling {

using TSchema = void (*)(TLes& les);

struct TSchemaNaam {
    std::string naam;
    TSchema schema;
};

// In the order of the tables: dril, gemist, leitner, ir, quorbel_oud, quorbel, quorbel_code.
const std::vector<TSchemaNaam>& Schemas();

void Dril(TLes& les);
void Gemist(TLes& les);
void Leitner(TLes& les);
void IncrementeleHerhaling(TLes& les);
void QuorbelOud(TLes& les);
// The program's own practice. Its body is the program's flow; the harness around it knows it
// only by this signature.
void Quorbel(TLes& les);
// The same, the pupil typing in at the start the code the session before ended with, and taking
// the new one along.
void QuorbelMetCode(TLes& les);

} // namespace leerling
