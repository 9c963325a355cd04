// grimewell: the game in a desktop window. Not built yet.
int main() { return 0; }
