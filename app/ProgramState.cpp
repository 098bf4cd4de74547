#include "app/ProgramState.h"

#include "NumberFormat.h"
#include "Random.h"
#include "app/Unit1.h"
#include "lessons/LessonState.h"
#include "marquee/CreditMarquee.h"

void ResetProgramState() {
    Form1 = nullptr;
    LessonState = {};
    CreditPos = 0;
    FormatSettings = {};
    SetRandomSource({});
}
