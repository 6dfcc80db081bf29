// The program of a subsystem's link check: it only links the library with every object in it and is
// never run.
int main() { return 0; }
