#include "app/ProgramState.h"

#include "NumberFormat.h"
#include "Random.h"
#include "app/Unit1.h"
#include "graph/SurfaceDescription.h"
#include "lessons/LessonState.h"
#include "marquee/CreditMarquee.h"

void ResetProgramState() {
    Form1 = nullptr;
    LessonState = {};
    SurfaceContents = {};
    CreditPos = 0;
    FormatSettings = {};
    SetRandomSource({});
}
