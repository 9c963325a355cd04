// grimewell-replay: runs the game on the headless platform with keys from
// standard input. Not built yet.
int main() { return 0; }
