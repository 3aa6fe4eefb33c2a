// A program that does nothing: the tests read the version block built into it.
int main()
{
    return 0;
}
