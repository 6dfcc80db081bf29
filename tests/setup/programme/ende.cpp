// Stands in for a main program that does not come up: it ends at once without taking its lock.
int main() { return 3; }
