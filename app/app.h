#pragma once
namespace app {
int Main(int argc, char** argv);
}
