#pragma once
// The application module: the running game around the scene.
//
//   application.h      Application: the services, the scene, the window and the loop
//   launch_options.h   LaunchOptions and the command line the engine understands (ProgramDef
//                      names the program: its command, blurb and scenes)
//   system_language.h  SystemLanguageName: the platform's name of the player's language

#include "engine/app/application.h"
#include "engine/app/launch_options.h"
#include "engine/app/system_language.h"
