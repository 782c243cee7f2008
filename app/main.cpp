/*
 * Hands the arguments to startup::Main and returns its exit code.
 */
#include "app/app.h"

int main(int argc, char** argv) { return startup::Main(argc, argv); }
